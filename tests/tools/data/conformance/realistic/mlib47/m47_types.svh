// Types shared by the library: severities, field operations and the kinds of bus items.
`ifndef M47_TYPES_SVH
`define M47_TYPES_SVH

typedef enum int {M47_INFO, M47_WARN, M47_ERROR, M47_FATAL} m47_severity_e;
typedef enum bit [1:0] {M47_OP_COPY, M47_OP_COMPARE, M47_OP_PRINT, M47_OP_PACK} m47_op_e;
typedef enum logic [1:0] {M47_K_READ = 2'b01, M47_K_WRITE = 2'b10, M47_K_IDLE = 2'b00} m47_kind_e;

// The flag bit of each operation (the order of m47_op_e).
function automatic int unsigned m47_op_flag(m47_op_e op);
  return 1 << int'(op);
endfunction

// The library's counters, declared through the declaration macro at package scope.
`m47_counter_decls(m47_pkg_items, 16)

typedef class m47_object;
typedef class m47_component;

`endif
