// The argument counts of system functions are checked where the call stands, also where no
// type is checked: conditions, case expressions, arguments, continuous assignments and
// constants.
module s39_system_call_counts_clean;
  logic a, clk;
  logic [3:0] v;
  int x, ones;
  real r;
  localparam int W = $clog2(16);
  assign ones = $countones(v);
  initial begin
    if ($isunknown(a) || $onehot(v) || $onehot0(v)) ;
    case ($size(v)) 4: ; endcase
    r = $pow(2.0, 3.0) + $ln(1.0) + $itor(x);
    x = $high(v, 1) + $low(v);
  end
  assert property (@(posedge clk) $rose(a) |=> $stable(v, @(posedge clk)));
endmodule
module neg_s39_system_call_counts;
  logic a;
  logic [3:0] v;
  int x, ones;
  real r;
  localparam int W = $clog2(16, 2);
  assign ones = $countones(v, v);
  initial begin
    if ($isunknown(a, a)) ;
    if ($onehot()) ;
    case ($size(v, 1, 2)) 4: ; endcase
    r = $pow(2.0);
    r = $ln(1.0, 2.0);
    x = $signed(v, v);
    x = $typeof(x, x);
  end
endmodule
