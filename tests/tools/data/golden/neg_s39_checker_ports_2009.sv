// hdlx2: -m sv2009
// In SystemVerilog 1800-2009 the formals of a checker take no direction.
checker s39_checker_ports_2009_clean(logic clk, logic req);
endchecker
checker neg_s39_checker_ports_2009(input logic a, output logic b);
endchecker
