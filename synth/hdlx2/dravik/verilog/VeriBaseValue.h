// Constant values of static elaboration: the root VeriBaseValue with the operations the
// tree base formats and tests values by. Constant evaluation derives the value kinds.
// Every operation answers as the root does (0, null, the value itself) where a kind has
// nothing to say.
#ifndef DRAVIK_VERI_BASE_VALUE_H
#define DRAVIK_VERI_BASE_VALUE_H

#include <cstdint>

#include "VeriTreeNode.h"

class VeriConstraint;

class VeriBaseValue : public VeriNode {
public:
    // Kinds answered by Type().
    enum { INTEGER = 0, REAL = 1, BASED_NUMBER = 2, STRING = 3, ENUM = 4, ARRAY = 5 };

    VeriBaseValue() {}
    ~VeriBaseValue() override {}

    virtual unsigned Type() const { return INTEGER; }
    // As a 32-bit int (x and z bits give 0), signed 64-bit, double.
    virtual int Integer() const { return 0; }
    virtual int64_t Long() const { return 0; }
    virtual double Real() const { return 0; }
    virtual unsigned IsSigned() const { return 0; }
    // New text of the bits (0, 1, x, z; most significant first); *is_signed receives the
    // signedness when given.
    virtual char *GetBinaryString(unsigned * /*is_signed*/ = nullptr) const { return nullptr; }
    // The stored bit text of a based number, or null.
    virtual const char *GetBitString() const { return nullptr; }
    // New text of the value (for a string its characters).
    virtual char *Image() const { return nullptr; }
    // Width in bits, negative when signed.
    virtual int SizeSign() const { return 0; }
    virtual unsigned HasXZ() const { return 0; }
    // The value resized (and given the signedness), the enumeration and string forms, and
    // an integral value as an integer: each answers this value or a new one, in which case
    // this one has been deleted.
    virtual VeriBaseValue *Adjust(unsigned /*size*/, unsigned /*is_signed*/) { return this; }
    virtual VeriBaseValue *ToAsciiString() { return this; }
    virtual VeriBaseValue *ToIntegerValue() { return this; }
    // New printable text: strings without quotes, arrays as an assignment pattern.
    virtual char *CreatePrintImage() const { return nullptr; }
    // New source text of the value of that type; flag 0 joins pattern elements by blanks.
    virtual char *CreateSourceImage(const VeriConstraint * /*type*/, unsigned /*flag*/) const { return nullptr; }
};

#endif
