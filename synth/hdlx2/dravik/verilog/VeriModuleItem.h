// Module items of the Verilog parse tree: the root VeriModuleItem with the operations
// the tree base relies on (its identifier link, kind tests of design units and items).
#ifndef DRAVIK_VERI_MODULE_ITEM_H
#define DRAVIK_VERI_MODULE_ITEM_H

#include "VeriTreeNode.h"

class VeriLibrary;
class VeriModule;

class VeriModuleItem : public VeriTreeNode {
public:
    explicit VeriModuleItem(LineFileWord linefile = 0) : VeriTreeNode(linefile), _qualifiers(0) {}
    ~VeriModuleItem() override {}

    // Qualifier keywords written on the item (extern, virtual, interface ...), as a
    // small set of token numbers.
    unsigned GetQualifier(unsigned token) const override;
    void SetQualifier(unsigned token);

    // ---- Core ----
    virtual void Resolve(VeriScope * /*scope*/, unsigned /*context*/) {}
    // The item forgets its identifier without deleting it.
    virtual void ResetId() {}
    virtual void SetId(VeriIdDef * /*id*/) {}

    // ---- Library binding ----
    // Registers the units this item instantiates as pending names of the user library
    // (the given one, else the present one); scope is the scope the item stands in.
    virtual void UpdateLibraryReference(VeriLibrary * /*library*/, VeriScope * /*scope*/) {}
    // Adds the names of the units this item instantiates to names.
    virtual void CollectInstantiatedUnits(Set * /*names*/, Set * /*visited*/, Set * /*defined*/) {}

    // ---- Kind tests (root answers 0) ----
    virtual unsigned IsModule() const { return 0; }
    virtual unsigned IsCompilationUnit() const { return 0; }
    virtual unsigned IsConvertedPackage() const { return 0; }
    virtual unsigned IsPackage() const { return 0; }
    virtual unsigned IsInterface() const { return 0; }
    virtual unsigned IsClass() const { return 0; }

    // ---- Accessors (root answers null or 0) ----
    virtual VeriLibrary *GetLibrary() const { return nullptr; }
    virtual unsigned GetKeyword() const { return 0; }
    // Instantiations placed into a design unit by bind directives.
    virtual Array *GetBoundInstantiations() const { return nullptr; }
    // Identifiers an item declares.
    virtual Array *GetIds() const { return nullptr; }
    // The data type of a data declaration (a function's return type), or null.
    virtual VeriDataType *GetDataType() const { return nullptr; }
    virtual unsigned IsTypedefDecl() const { return 0; }
    // A function declaration that may be called in a constant expression.
    virtual unsigned CanBeConstantFunction() const { return 0; }
    // Of an interface class: the interface classes it extends (nodes whose GetId is the
    // class identifier).
    virtual Array *GetInterfaceClasses() const { return nullptr; }
    // Of a class: the reference to the class it extends (its GetId is the base class
    // identifier), and the class name recorded for it (null until set).
    virtual VeriTreeNode *GetBaseClassName() const { return nullptr; }
    virtual const char *GetRecordedClassName() const { return nullptr; }

protected:
    // Qualifier keywords as bits over a fixed list of qualifier tokens.
    unsigned _qualifiers;
};

// One production of a randsequence; it records itself in its identifier.
class VeriProduction : public VeriTreeNode {
public:
    explicit VeriProduction(VeriIdDef *id);
    ~VeriProduction() override;
    unsigned GetClassId() const override { return ID_VeriProduction; }
    VeriIdDef *GetId() const override { return _id; }
    // The production forgets its identifier without deleting it.
    void ResetId() { _id = nullptr; }

protected:
    VeriIdDef *_id;
};

#endif
