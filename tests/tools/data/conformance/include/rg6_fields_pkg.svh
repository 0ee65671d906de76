`ifndef RG6_FIELDS_PKG_SVH
`define RG6_FIELDS_PKG_SVH
// Field access kinds and the field descriptor shared by the register packages.
package rg6_fields_pkg;
  typedef enum logic [2:0] {ACC_RW, ACC_RO, ACC_WO, ACC_W1C, ACC_W1S, ACC_RC} access_e;

  typedef struct packed {
    logic [4:0] lsb;
    logic [5:0] width;
    access_e    access;
    logic [31:0] reset;
  } field_t;

  function automatic logic [31:0] field_mask(field_t f);
    return ((64'd1 << f.width) - 64'd1) << f.lsb;
  endfunction
endpackage
`endif
