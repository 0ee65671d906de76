// The store of protected-envelope directives. The scanners put the directives of a
// protected-source envelope here as they read them (a name with a string value; those after
// a begin-common-block or begin-tool-block directive go into the blocks "common_block" and
// "tool_block"), ask for the plain text of the data block and clear the store for the next
// region. Decoding the data block belongs to a class derived from Protect: this base
// answers no text, so a protected region has no readable contents.
//
// Names are matched without regard to case; several directives may share a name, and a
// lookup finds the one added last.
#ifndef DRAVIK_PROTECT_H
#define DRAVIK_PROTECT_H

#include "LineFile.h"

class Map;

class Directive {
public:
    Directive() {}
    Directive(const Directive &) = delete;
    Directive &operator=(const Directive &) = delete;

    virtual unsigned IsStringDirective() const { return 0; }
    virtual unsigned IsBlockDirective() const { return 0; }
    virtual unsigned IsControlDirective() const { return 0; }
    virtual const char *GetValue() const { return nullptr; }
    // Only string directives have a value to set.
    virtual void SetValue(char *value);
    // Blocks only: adds a directive; 1 when the name was new in the block.
    virtual unsigned AddDirective(const char * /*name*/, const char * /*value*/, unsigned /*control*/) { return 0; }
    virtual Directive *GetDirective(const char * /*name*/) const { return nullptr; }
    virtual Map *GetDirectives() const { return nullptr; }
    // Writes the directive to standard output.
    virtual void Print() const = 0;
    virtual ~Directive() {}
};

class StringDirective : public Directive {
public:
    // Takes a copy of the value.
    explicit StringDirective(const char *value);
    ~StringDirective() override;

    unsigned IsStringDirective() const override { return 1; }
    const char *GetValue() const override { return _value; }
    // Takes the new text over.
    void SetValue(char *value) override;
    void Print() const override;

protected:
    char *_value;
};

class ControlDirective : public StringDirective {
public:
    explicit ControlDirective(const char *value) : StringDirective(value) {}
    unsigned IsControlDirective() const override { return 1; }
    void Print() const override;
};

// A named group of string and control directives.
class BlockDirective : public Directive {
public:
    BlockDirective() : _directives(nullptr) {}
    ~BlockDirective() override;

    unsigned IsBlockDirective() const override { return 1; }
    unsigned AddDirective(const char *name, const char *value, unsigned control) override;
    Directive *GetDirective(const char *name) const override;
    Map *GetDirectives() const override { return _directives; }
    void Print() const override;

private:
    Map *_directives; // name copy -> directive, made on the first addition
};

class Protect {
public:
    Protect();
    Protect(const Protect &) = delete;
    Protect &operator=(const Protect &) = delete;

    // The virtual operations keep this order; the decoding layer overrides them.
    // New buffer of length + 1 bytes in *out holding the decoded source; its length.
    virtual unsigned DecodeToNewBuffer(const char *source, char **out, unsigned length);
    // Copies length bytes; the length, or 0 for null arguments.
    virtual unsigned Decode(const char *source, char *destination, unsigned length);
    // New plain text of the data block, or null (always null here).
    virtual char *Decrypt();
    // Zero-fills the destination; on an empty store records the data as "data_block",
    // copies the plain text (if any) into the destination and clears the store. Returns
    // the number of bytes copied.
    virtual unsigned DecryptDataBlock(const char *data, char *destination, unsigned length);
    virtual unsigned DecodingHook1() { return 0; }
    virtual unsigned DecodingHook2() { return 0; }
    virtual ~Protect();
    virtual unsigned GetBlockSize() const { return _block_size; }
    virtual unsigned DecodingHook3() { return 0; }
    virtual void SetActive() { _active = 1; }
    virtual void ClearActive() { _active = 0; }
    virtual unsigned IsActive() const { return _active; }
    virtual unsigned DecodingHook4() { return 0; }
    virtual unsigned DecodingHook5() { return 0; }
    virtual unsigned DecodingHook6() { return 8; }
    // Adds a directive (name and value copied); 0 for a null name or value. With a block
    // flag it goes into "common_block" (common set) or "tool_block", merged into the newest
    // block of that name unless no_merge is set. Returns 1 when the name was new where it
    // was added, 0 when an entry of that name existed (the new one is added all the same).
    virtual unsigned AddDirective(const char *name, const char *value, unsigned common_block,
                                  unsigned tool_block, unsigned no_merge, unsigned control);
    virtual unsigned AddSimpleDirective(const char *name, const char *value);
    // Value of the newest top-level directive of that name; null for a block or none.
    virtual const char *GetDirectiveValue(const char *name) const;
    virtual Directive *GetDirective(const char *name) const;
    virtual Map *GetDirectives() const { return _directives; }
    // Deletes every directive, clears the active flag and the region location.
    virtual void ClearDirectives();

    // Location of the protected region, set by the scanner before it asks for the text.
    void SetRegionLocation(LineFileWord location) { _region_location = location; }
    LineFileWord GetRegionLocation() const { return _region_location; }

private:
    unsigned _block_size;
    Map *_directives; // name copy -> directive; absent until the first directive
    unsigned _active : 1;
    LineFileWord _region_location;
};

#endif
