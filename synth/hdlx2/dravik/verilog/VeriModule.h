// Design units of the Verilog parse tree: VeriModule (module) and its kinds.
#ifndef DRAVIK_VERI_MODULE_H
#define DRAVIK_VERI_MODULE_H

#include "VeriModuleItem.h"

class VeriModuleId;
class VeriLibrary;

class VeriModule : public VeriModuleItem {
public:
    // All arguments are owned by the unit from now on; the id learns which unit it names.
    VeriModule(VeriIdDef *id, Array *parameter_ports, Array *ports, Array *items,
               VeriScope *scope);
    ~VeriModule() override;

    unsigned GetClassId() const override { return ID_VeriModule; }
    Array *GetItems() const override { return _items; }
    VeriScope *LocalScope() const override { return _scope; }
    VeriIdDef *GetId() const override { return _id; }

    void ResetId() override { _id = nullptr; }
    void SetId(VeriIdDef *id) override { _id = id; }
    unsigned IsModule() const override { return 1; }
    unsigned IsCompilationUnit() const override { return (_flags >> 9) & 1; }
    VeriLibrary *GetLibrary() const override { return _library; }
    unsigned GetKeyword() const override { return 336; }
    Array *GetBoundInstantiations() const override { return _bound_instantiations; }

    // Every item registers its instantiations, with the unit's scope.
    void UpdateLibraryReference(VeriLibrary *library, VeriScope *scope) override;
    void CollectInstantiatedUnits(Set *names, Set *visited, Set *defined) override;
    // The end-of-unit checks, run again when a unit moves into another library; the unit
    // built without source has nothing to finish.
    virtual void FinishAnalysis() {}

    // The unit's name (its identifier's), null without identifier.
    const char *Name() const;
    const char *GetName() const { return Name(); }
    unsigned GetAnalysisMode() const { return _flags & 0xf; }
    void SetCompilationUnit() { _flags |= 1u << 9; }
    void SetLibrary(VeriLibrary *library) { _library = library; }
    // Not owned.
    void AddBoundInstantiation(VeriModuleItem *instantiation);
    // A port identifier for an expression of the port list, with the direction and the
    // expression (not owned), named by the name or "number <position + 1>", declared in the
    // unit's port scope (made on first use). A name already declared there is reported and
    // gives null.
    VeriIdDef *CreatePortId(const char *name, unsigned dir, VeriExpression *port_expr, unsigned position);
    VeriScope *GetPortScope() const { return _port_scope; }

protected:
    // Deletes what the unit owns; run by the most derived destructor first, so that the
    // unit still answers as its own kind (keyword, package) while its scope goes.
    void DestroyUnit();

    VeriIdDef *_id;
    Array *_parameter_ports;
    Array *_ports;
    Array *_items;
    VeriScope *_scope;
    Array *_bound_instantiations;
    unsigned _flags;
    VeriLibrary *_library;
    VeriScope *_port_scope;
};

class VeriPackage : public VeriModule {
public:
    VeriPackage(VeriIdDef *id, Array *items, VeriScope *scope);
    ~VeriPackage() override { DestroyUnit(); }
    unsigned GetClassId() const override { return ID_VeriPackage; }
    unsigned IsPackage() const override { return 1; }
    unsigned GetKeyword() const override { return 586; }
};

class VeriInterface : public VeriModule {
public:
    VeriInterface(VeriIdDef *id, Array *parameter_ports, Array *ports, Array *items,
                  VeriScope *scope)
        : VeriModule(id, parameter_ports, ports, items, scope) {}
    ~VeriInterface() override { DestroyUnit(); }
    unsigned GetClassId() const override { return ID_VeriInterface; }
    unsigned IsInterface() const override { return 1; }
    unsigned GetKeyword() const override { return 477; }
};

#endif
