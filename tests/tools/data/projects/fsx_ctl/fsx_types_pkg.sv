package fsx_types_pkg;
  typedef enum logic [1:0] {M_SLOW, M_FAST, M_BURST} mode_e;
  typedef struct packed {
    logic [3:0]  op;
    logic [11:0] arg;
  } cmd_t;
endpackage
