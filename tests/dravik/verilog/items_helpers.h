// The test builder of module items and statements: a unit with its scope, the
// identifiers the parser would declare in it, the scanner's location and its pending
// pragma table, and the messages the constructors give. Tests build trees as the
// parser's actions do and keep, with each case, the source text it stands for.
#ifndef HDLX2_TEST_ITEMS_HELPERS_H
#define HDLX2_TEST_ITEMS_HELPERS_H

#include <initializer_list>
#include <string>
#include <vector>

#include "Array.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "expr_helpers.h"
#include "tree_test_support.h"

// Kernel state per test: messages recorded, the scanner on line 1 of "items.v", no
// pending pragmas, no present scope, runtime variables at their defaults.
class ItemTest : public TreeBaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Nodes made from now on start on this line.
    static void AtLine(unsigned line);
    // A pragma attribute as the scanner records it when it reads a pragma on that line;
    // a null value is an attribute written without one.
    static void PendingPragma(const char *name, const char *value, unsigned line);
    // The recorded messages as "VERI-1116 'x' is already declared".
    static std::vector<std::string> Texts();
    // How many recorded messages carry the id.
    static unsigned Count(const char *id);
};

// The expression builder extended by a unit (module "top") with its scope; items added to
// it are deleted with it. Nodes take the scanner's location (ItemTest::AtLine), not the
// expression builder's test location.
// The analysis mode in force when an item builder is made stays in force after it: the
// expression builder puts back mode 1 when it goes.
class AnalysisModeKeeper {
protected:
    AnalysisModeKeeper();
    ~AnalysisModeKeeper();
    unsigned _mode;
};

class ItemBuilder : private AnalysisModeKeeper, public expr_test::TreeBuilder {
public:
    ItemBuilder();
    ~ItemBuilder();

    VeriScope *UnitScope() const { return _scope; }
    // The unit with its items; the builder no longer owns it.
    VeriModule *TakeUnit();
    // Deletes the unit now (items first, then the scope and its identifiers).
    void DeleteUnit();
    // The item goes into the unit.
    void Add(VeriModuleItem *item);

    // A scope below the upper one (the unit's by default), owned by the caller's node.
    VeriScope *NewScope(VeriScope *upper = nullptr, VeriIdDef *owner = nullptr) const;
    // Declares the identifier in the scope (the unit's by default) and answers it.
    template <class Id> Id *Declare(Id *id, VeriScope *scope = nullptr) const
    {
        (scope ? scope : _scope)->Declare(id, 1);
        return id;
    }
    VeriVariable *Var(const char *name, VeriScope *scope = nullptr) const;
    VeriParamId *Param(const char *name, VeriExpression *value = nullptr, VeriScope *scope = nullptr) const;

    // Leaves usable without a builder at hand (tables of cases).
    static VeriIdRef *Ref(const char *name);
    static VeriIdRef *Ref(VeriIdDef *id);
    static VeriIntVal *Int(int value);
    static Array *Nodes(std::initializer_list<const void *> elements);
    // An Array of kernel-string copies.
    static Array *Strings(std::initializer_list<const char *> texts);

private:
    VeriModuleId *_unit_id;
    VeriScope *_scope;
    Array *_items;
    VeriModule *_unit;
};

#endif
