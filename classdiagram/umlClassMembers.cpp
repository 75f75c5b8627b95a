/*
 * Builds the member records and renders an operation's signature. The record constructors share
 * one conversion of a null name to an empty one, and each new operation copies the two global
 * display defaults at the moment it is made.
 */
#include "classdiagram/umlClassMembers.h"

bool gShowParamsDefault = true;
bool gShowParamTypesDefault = true;

namespace {

// A null name becomes the empty string, because building a std::string from a null pointer is
// undefined.
std::string FromArg(const char* text) {
    return text ? text : "";
}

} // namespace

umlParameter::umlParameter(const char* name) : name(FromArg(name)) {}

umlAttribute::umlAttribute(const char* name)
    : name(FromArg(name)), classScope(false), visibility(0), derived(false) {}

umlOperation::umlOperation(const char* name)
    : name(FromArg(name)), classScope(false), abstract(false), visibility(0),
      showP(gShowParamsDefault), showPT(gShowParamTypesDefault) {}

void umlOperation::GetSignature(std::string& out) const {
    out += name;
    out += '(';
    for (size_t i = 0; i < params.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += params[i].name;
        if (!params[i].type.empty())
            out += ':' + params[i].type;
    }
    out += ')';
    if (!type.empty())
        out += ": " + type;
}
