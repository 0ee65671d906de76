// Attributes before body parameters, genvars, net aliases, let declarations, final blocks,
// clocking blocks, concurrent assertions, modport and interface items, class members and
// methods, non-ANSI port declarations and generate regions.
interface zv_ami_if;
  (* sig *) logic v;
  (* mp *) modport mon (input v);
endinterface

module zv_ami_top (a, y);
  (* pin_in *) input a;
  (* pin_out *) output y;
  (* genv *) genvar gi;
  (* lp *) localparam int L = 1;
  (* let_attr *) let inv(x) = ~x;
  wire w1, w2;
  (* al *) alias w1 = w2;
  assign y = inv(a);
  logic clk;
  (* cb *) clocking cbk @(posedge clk); input a; endclocking
  (* chk *) ap: assert property (@(posedge clk) a |-> ##1 y);
  (* region *) generate
    (* loop *) for (gi = 0; gi < L; gi++) begin : g end
  endgenerate
  class item_c;
    (* member *) int field;
    (* method *) function void show(); endfunction
  endclass
  (* fin *) final $display("done");
endmodule
