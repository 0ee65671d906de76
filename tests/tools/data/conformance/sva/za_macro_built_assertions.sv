// Assertions built by macros with default arguments, label pasting and messages quoting the
// property text, as assertion libraries write them.
`define ZA_ASSERT(name, prop, clk = clk, rst = 1'b0) \
  name``_a: assert property (@(posedge clk) disable iff (rst) prop) \
    else $error(`"name failed: prop`");
`define ZA_COVER(name, seq) name``_c: cover property (@(posedge clk) seq);
`define ZA_KNOWN(sig) `ZA_ASSERT(sig``_known, !$isunknown(sig))
module za_macro_built_assertions (input logic clk, rst, req, gnt, input logic [3:0] id);
  `ZA_ASSERT(req_gnt, req |-> ##[1:3] gnt)
  `ZA_ASSERT(gnt_once, gnt |=> !gnt, clk, rst)
  `ZA_ASSERT(id_hold, req && !gnt |=> $stable(id), , rst)
  `ZA_COVER(back2back, req ##1 req)
  `ZA_KNOWN(id)
endmodule
