// Tables written by the library's generator from its register description. The generator
// marks where each part of its output came from with `line directives, and the last one puts
// the position back into this file.
`ifndef M47_GEN_TABLES_SVH
`define M47_GEN_TABLES_SVH

`line 1 "regs/m47_bus.rdl" 1
// register: CTRL at 0x000
localparam bit [15:0] M47_REG_CTRL = 16'h0000;
`line 9 "regs/m47_bus.rdl" 0
// register: STATUS at 0x004
localparam bit [15:0] M47_REG_STATUS = 16'h0004;
`line 17 "regs/m47_bus.rdl" 0
// register: DATA at 0x010, a window of 4 words
localparam bit [15:0] M47_REG_DATA = 16'h0010;
`line 17 "m47_gen_tables.svh" 2

typedef struct packed {
  bit [15:0] addr;
  bit [7:0]  reset;
  bit        writable;
} m47_reg_desc_t;

localparam m47_reg_desc_t M47_REGS[3] = '{
  '{addr: M47_REG_CTRL,   reset: 8'h01, writable: 1'b1},
  '{addr: M47_REG_STATUS, reset: 8'h00, writable: 1'b0},
  '{addr: M47_REG_DATA,   reset: 8'h00, writable: 1'b1}
};

function automatic int m47_reg_index(bit [15:0] addr);
  foreach (M47_REGS[i]) if (M47_REGS[i].addr == addr) return i;
  return -1;
endfunction

`endif
