#include <cstdio>

int main() {
    std::printf("Plotra %s\n", PLOTRA_VERSION);
    return 0;
}
