// Net aliases of whole nets, slices and concatenations; force and release of nets,
// variables, and bits and slices of nets; continuous assignments to variables.
module zt_as_alias_force(inout wire [7:0] pad);
  wire [7:0] a, b;
  wire [3:0] lo, hi;
  wire [7:0] joined;
  logic [7:0] r;
  logic flag;
  alias a = b;
  alias {hi, lo} = joined;
  alias joined[3:0] = pad[3:0];
  assign b = r;
  assign flag = ^a;
  initial begin
    r = 8'h3c;
    #1 force a = 8'hff;
    #1 force hi[1:0] = 2'b10;
    #1 force flag = 1'b0;
    #1 release a;
    release hi[1:0];
    release flag;
  end
endmodule
