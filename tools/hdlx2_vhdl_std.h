// The built-in package STANDARD of VHDL, which the host supplies to the reader.
#pragma once

#include "hdlx2_order.h"

// Whether the run reads a VHDL file and gives none into library std.
bool NeedsVhdlStandardPackage(const OrderRequest &request);

// Analyses package STANDARD of the reader's dialect (VhdlDialectOfMode) into library "std", printing no infos.
void LoadVhdlStandardPackage(int dialect);

// Whether the run reads VHDL and Verilog files together and gives none into library vl.
bool NeedsVlTypesPackage(const OrderRequest &request);

// Analyses the package vl_types, the VHDL types of the ports of Verilog modules, into
// library "vl", printing no infos.
void LoadVlTypesPackage(int dialect);
