// Operations on the base types; re-exports the base package so that users import one.
package sp_ops_pkg;
  import sp_base_pkg::*;
  export sp_base_pkg::*;
  typedef enum logic [1:0] {OpPass, OpAdd, OpMax, OpClear} op_e;
  localparam word_t AllOnes = '1;
  function automatic vec_t apply(op_e op, vec_t a, vec_t b);
    vec_t r;
    for (int l = 0; l < Lanes; l++)
      unique case (op)
        OpPass:  r[l] = a[l];
        OpAdd:   r[l] = sat_add(a[l], b[l]);
        OpMax:   r[l] = (a[l] > b[l]) ? a[l] : b[l];
        OpClear: r[l] = '0;
      endcase
    return r;
  endfunction
endpackage
