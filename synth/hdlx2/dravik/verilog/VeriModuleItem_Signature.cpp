// Structural signatures of module items, statements and design units: the fold of
// VeriExpression_Signature.cpp over the item's subtree (qualifier words included, so an
// always_ff and a plain always over one body differ). An initial construct signs its
// statement in every mode: units that differ only in initial blocks (register initial
// values, memory files) must not be taken for one another.
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"

unsigned VeriModuleItem::CalculateSignature() const { return VeriResolve::FoldSignature(this, 0); }

unsigned VeriModuleItem::CalculateElabSignature() const { return VeriResolve::FoldSignature(this, 1); }

unsigned VeriModule::CalculateSignature() const { return VeriResolve::FoldSignature(this, 0); }

unsigned VeriModule::CalculateElabSignature() const { return VeriResolve::FoldSignature(this, 1); }
