// Constant functions of a package, imported in the header and named by scope, sizing a
// parameter default, a port range, a generate condition and an instance override; a
// compilation-unit function in a localparam; a module function called before its
// declaration in a localparam and a continuous assignment.
package mw_cce_pkg;
  function automatic int clog(int v);
    int r = 0;
    while ((1 << r) < v) r++;
    return r;
  endfunction
  function automatic int pick(int k);
    case (k)
      0: return 1;
      1, 2: return 4;
      default: return clog(k) * 2;
    endcase
  endfunction
endpackage

function automatic int mw_cce_twice(int v);
  return 2 * v;
endfunction

module mw_cce_leaf #(parameter int W = 1) (input logic [W-1:0] a, output logic y);
  assign y = ^a;
endmodule

module mw_const_calls_everywhere import mw_cce_pkg::pick; #(parameter int N = pick(5))
  (input logic [mw_cce_pkg::clog(N)-1:0] a, output logic y, z);
  localparam int M = mw_cce_twice(N) + later(1);
  if (mw_cce_pkg::clog(M) > 2) begin : big
    mw_cce_leaf #(.W(mw_cce_pkg::clog(N))) u (.a, .y);
  end else begin : big
    assign y = 1'b0;
  end
  assign z = later(a[0]);
  function automatic int later(int v);
    return v + 1;
  endfunction
endmodule
