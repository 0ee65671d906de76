module ol_decl_netports (input wand a, input wor [1:0] b, output tri1 [3:0] t, inout tri0 x, output supply1 s1, input signed [3:0] si,
           output wire signed [3:0] so, output reg signed [3:0] ro, input triand ta, input trior tr);
  assign t = {a, b, x};
  assign so = si;
  always @* ro = -si;
  function automatic signed [7:0] neg (input signed [7:0] v);
    neg = -v;
  endfunction
  function integer sum2 (input integer p, q);
    sum2 = p + q;
  endfunction
  function real avg (input real p, input real q);
    avg = (p + q) / 2.0;
  endfunction
  function signed [3:0] sfn;
    input signed [3:0] v;
    sfn = v >>> 1;
  endfunction
  task automatic tk (input integer n, output reg [3:0] o, inout [3:0] io);
    begin
      o = n;
      io = io + 1;
    end
  endtask
  task tk2 (input time t0, output realtime rt);
    rt = t0;
  endtask
endmodule
module ol_decl_netports_na (a, b, c);
  input wor a;
  input wand [1:0] b;
  output tri [3:0] c;
  assign c = {a, a, b};
endmodule
module ol_decl_netports_tb;
  reg a, x_drv;
  reg [1:0] b;
  reg signed [3:0] si;
  wire [3:0] t, c;
  wire x, s1, ta, tr;
  wire signed [3:0] so, ro;
  assign x = x_drv;
  ol_decl_netports u (a, b, t, x, s1, si, so, ro, 1'b1, 1'b0);
  ol_decl_netports_na n (a, b, c);
  initial begin
    a = 1; b = 2'b01; x_drv = 0; si = -4'sd2;
    #1;
    if (t !== 4'b1010 || s1 !== 1'b1) $display("FAILED net-kind ports");
    if (so !== -4'sd2 || ro !== 4'sd2) $display("FAILED signed ports");
    if (c !== 4'b1101) $display("FAILED non-ANSI net-kind ports");
    if (u.neg(8'sd3) !== -8'sd3 || u.sum2(2, 3) !== 5 || u.avg(1.0, 2.0) != 1.5) $display("FAILED typed functions");
    $display("PASSED");
  end
endmodule
