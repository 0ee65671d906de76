// One import for the whole hierarchy: every name it imported is exported again.
package pkx_all_pkg;
    import pkx_cmd_pkg::*;
    export *::*;
    localparam int LANES = 2;
    typedef cmd_t [LANES-1:0] lanes_t;
    function automatic word_t apply(cmd_t c);
        case (c.op)
            OP_ADD:  return c.a + c.b;
            OP_SUB:  return c.a - c.b;
            OP_AND:  return c.a & c.b;
            default: return c.a;
        endcase
    endfunction
endpackage
