// The macros of the mlib47 library. Included before the package and by every bench that uses
// the library; the names they use come from importing mlib47_pkg.
`ifndef MLIB47_MACROS_SVH
`define MLIB47_MACROS_SVH

`include "mlib47_version.svh"
`include "m47_report_macros.svh"
`include "m47_reg_macros.svh"
`include "m47_field_macros.svh"
`include "m47_seq_macros.svh"
`include "m47_decl_macros.svh"
`include "m47_impl_macros.svh"

`endif
