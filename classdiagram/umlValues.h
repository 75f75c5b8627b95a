#ifndef UMLVALUES_H
#define UMLVALUES_H

#include <iosfwd>
#include <string>
#include <vector>

// Set whenever a list changes, cleared after the lists were saved.
extern bool gValuesModified;

// One list of predefined values (stereotypes, constraints or type names) offered by the element
// dialogs: distinct values in display order, at most umlValues::maxCount of them.
class umlValues {
public:
    static constexpr int maxCount = 64;
    // The longest value the values file can read back.
    static constexpr std::size_t maxLength = 1023;

    virtual ~umlValues() = default;
    umlValues(const umlValues&) = delete;
    umlValues& operator=(const umlValues&) = delete;

    // False for a full list and for a value the file could not hold (a line break, or longer
    // than maxLength); true when the value is or now is in the list.
    virtual bool Add(const std::string& value);
    virtual void Remove(const std::string& value);
    virtual void MoveUp(const std::string& value);
    virtual void MoveDown(const std::string& value);
    virtual int IndexOf(const std::string& value) const;
    // Fills out with the values' characters and a null pointer after them (room for
    // maxCount + 1); answers the count. The pointers stay valid until the list changes.
    virtual int GetArray(const char** out) const;
    virtual void Clear();
    virtual void SetDefaults() = 0;

    int GetKind() const { return kind; }
    const char* GetTitle() const { return title; }

    // The list's record of the values file.
    void Write(std::ostream& out) const;
    // Reads the next record's values into values; false when the record is malformed or the
    // data ends before it does. The list itself is untouched, so a bad file changes nothing.
    static bool Read(std::istream& in, std::vector<std::string>& values);
    // Replaces the values with those read, through Add.
    void Assign(const std::vector<std::string>& read);

protected:
    umlValues(int kind, const char* title) : kind(kind), title(title) {}
    void AddDefaults(std::initializer_list<const char*> defaults);

private:
    int Find(const std::string& value) const;
    void Swap(int a, int b);

    int kind;
    const char* title;
    std::vector<std::string> values;
};

class umlClassConstraints : public umlValues {
public:
    umlClassConstraints() : umlValues(1, "Class Constraints") {}
    void SetDefaults() override;
};

class umlClassStereotypes : public umlValues {
public:
    umlClassStereotypes() : umlValues(2, "Class Stereotypes") {}
    void SetDefaults() override;
};

class umlAssConstraints : public umlValues {
public:
    umlAssConstraints() : umlValues(3, "Association Constraints") {}
    void SetDefaults() override;
};

class umlAssStereotypes : public umlValues {
public:
    umlAssStereotypes() : umlValues(4, "Association Stereotypes") {}
    void SetDefaults() override;
};

class umlDepConstraints : public umlValues {
public:
    umlDepConstraints() : umlValues(5, "Dependency Constraints") {}
    void SetDefaults() override;
};

class umlDepStereotypes : public umlValues {
public:
    umlDepStereotypes() : umlValues(6, "Dependency Stereotypes") {}
    void SetDefaults() override;
};

class umlGenConstraints : public umlValues {
public:
    umlGenConstraints() : umlValues(7, "Generalization Constraints") {}
    void SetDefaults() override;
};

class umlGenStereotypes : public umlValues {
public:
    umlGenStereotypes() : umlValues(8, "Generalization Stereotypes") {}
    void SetDefaults() override;
};

class umlGenericTypes : public umlValues {
public:
    umlGenericTypes() : umlValues(9, "Generic Values") {}
    void SetDefaults() override;
};

// The number of lists; kinds run from 1 to it.
constexpr int umlValuesKinds = 9;

// The program's list of a kind (1 to umlValuesKinds); null for any other number.
umlValues* umlGetValues(int kind);

#endif
