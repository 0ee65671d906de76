// Verilog 2001 subprograms: ANSI headers with signed and ranged formals, automatic recursive
// functions, a constant function used for a width, and an automatic task with outputs.
module mw_v2001_ansi_automatic #(parameter DEPTH = 12) (input [7:0] n, output reg [31:0] f);
  function integer clog2 (input integer v);
    integer t;
    begin
      t = v - 1;
      for (clog2 = 0; t > 0; clog2 = clog2 + 1)
        t = t >> 1;
    end
  endfunction
  localparam AW = clog2(DEPTH);
  reg [AW-1:0] addr;
  function automatic [31:0] fact (input [7:0] k);
    fact = k < 2 ? 1 : k * fact(k - 1);
  endfunction
  function automatic signed [15:0] diff (input signed [15:0] a, input signed [15:0] b);
    diff = a - b;
  endfunction
  task automatic split (input [31:0] v, output [15:0] hi, output [15:0] lo);
    begin
      hi = v[31:16];
      lo = v[15:0];
    end
  endtask
  reg [15:0] h, l;
  always @(n) begin
    f = fact(n);
    split(f, h, l);
    addr = diff(h, l);
  end
endmodule
