// The widths and the opcode set everything else is built from.
package pkx_base_pkg;
    localparam int W = 8;
    typedef logic [W-1:0] word_t;
    typedef enum logic [1:0] {OP_ADD, OP_SUB, OP_AND, OP_PASS} op_t;
    function automatic word_t ones();
        return '1;
    endfunction
endpackage
