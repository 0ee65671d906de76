// Interfaces instantiating interfaces: an outer interface holding inner instances and an
// array of them, a modport of the outer one, and modules reaching inner signals and a
// function of an inner instance through an interface port by a hierarchical name.
interface zu_ni_inner;
  logic [2:0] cnt;
  function automatic logic [2:0] next();
    return cnt + 3'd1;
  endfunction
endinterface

interface zu_ni_outer (input logic clk);
  zu_ni_inner a ();
  zu_ni_inner lanes [2] ();
  logic flag;
  modport view (input clk, output flag);
endinterface

module zu_ni_stepper (zu_ni_outer o);
  always_ff @(posedge o.clk) begin
    o.a.cnt <= o.a.next();
    o.lanes[1].cnt <= o.a.cnt;
  end
endmodule

module zu_ni_flagger (zu_ni_outer.view v);
  assign v.flag = 1'b1;
endmodule

module zu_ni_top;
  logic clk = 0;
  zu_ni_outer box (clk);
  zu_ni_stepper st (.o(box));
  zu_ni_flagger fl (.v(box));
  initial #2 $display("%0d %0d %b", box.a.cnt, box.lanes[1].cnt, box.flag);
endmodule
