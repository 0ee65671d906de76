// Commands over the base types; hands on to its importers the base names it uses.
package pkx_cmd_pkg;
    import pkx_base_pkg::*;
    export pkx_base_pkg::*;
    localparam int DEPTH = W * 2;
    // Naming the literals imports them, so the export below hands them on too.
    localparam op_t OPS [4] = '{OP_ADD, OP_SUB, OP_AND, OP_PASS};
    typedef struct packed {
        op_t   op;
        word_t a;
        word_t b;
    } cmd_t;
endpackage
