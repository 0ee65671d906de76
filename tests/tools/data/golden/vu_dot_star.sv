// hdlx2: --kernel -m sv2017 --var-usage
// '.*' connections drive and read what they find by name, as named connections do: an
// output found through '.*' and a continuous assignment are two drivers; an output found
// through '.*' and an always_ff are mixed drivers; formals with nothing of their name are
// left alone.
module leaf(input logic a, output logic y);
  assign y = a;
endmodule
module two_drivers(input logic a, output logic q);
  logic y;
  leaf u(.*);
  assign y = a;
  assign q = y;
endmodule
module mixed(input logic clk, a, output logic q);
  logic y;
  leaf u(.*);
  always_ff @(posedge clk) y <= a;
  assign q = y;
endmodule
module clean(input logic a, output logic q);
  logic y;
  leaf u(.*);
  assign q = y;
endmodule
module no_match(input logic a, output logic q);
  leaf u(.*);
  assign q = a;
endmodule
