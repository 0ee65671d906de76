// Base types of the rvh core: words, register indices and the exception causes.
`include "rvh_defs.svh"
package rvh_types_pkg;
    typedef logic [`RVH_XLEN-1:0] word_t;
    typedef logic [`RVH_XLEN/8-1:0] strb_t;
    typedef logic [4:0] reg_t;

    typedef enum logic [3:0] {
        EXC_NONE        = 4'h0,
        EXC_INSN_ALIGN  = 4'h1,
        EXC_ILLEGAL     = 4'h2,
        EXC_BREAK       = 4'h3,
        EXC_LOAD_ALIGN  = 4'h4,
        EXC_STORE_ALIGN = 4'h6,
        EXC_ECALL_M     = 4'hb
    } exc_e;

    typedef struct packed {
        logic  valid;
        exc_e  cause;
        word_t tval;
    } exc_t;

    localparam exc_t NO_EXC = '{valid: 1'b0, cause: EXC_NONE, tval: '0};
endpackage
