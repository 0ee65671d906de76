// let declared in the compilation unit, in an interface, in a generate block and in a
// checker, with an untyped formal, one let calling another and a call of defaults only.
let zw_l4_inc(untyped v, step = 1) = v + step;
interface zw_l4_if;
  logic [7:0] d;
  let upper = d[7:4];
endinterface
checker zw_l4_chk(logic [7:0] x, event clk);
  let small_enough(untyped v) = v < 8'd200;
  a_x: assert property (@(clk) small_enough(x));
endchecker
module zw_l4_top #(parameter bit DOUBLE = 1) (input logic clk, input logic [7:0] a, output logic [7:0] y, z);
  zw_l4_if bus ();
  let twice(v) = zw_l4_inc(v, v);
  let seed() = 8'd7;
  if (DOUBLE) begin : dbl
    let scale(v) = twice(v);
    assign y = scale(a);
  end else begin : one
    assign y = zw_l4_inc(a);
  end
  assign z = zw_l4_inc(seed()) ^ {4'h0, bus.upper};
  zw_l4_chk c (a, posedge clk);
endmodule
