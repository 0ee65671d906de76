// Nets of every built-in kind with data types (integer, time, signed logic, packed struct),
// trireg charge sizes with delays, vectored and scalared nets, var forms with implicit logic,
// and string characters written and read by index.
module zv_nkd_top;
  wire integer wi;
  tri time tt;
  wire logic signed [3:0] ws;
  wire struct packed { logic a; logic [1:0] b; } wst;
  trireg (small) tr;
  trireg (large) #(1, 2, 3) tr2;
  wand wa; wor wo; tri0 t0; tri1 t1; triand ta; trior to; supply0 s0; supply1 s1; uwire uw;
  wire vectored [7:0] wv;
  tri scalared signed [3:0] tsc;
  var [3:0] vi;
  var signed [2:0] vs;
  var logic vl;
  assign wi = 5, tt = 10, ws = -1, wst = '{1, 2};
  string s = "abc";
  initial begin
    s[0] = "A";
    s[1] = 8'h42;
    vi = s[2];
    if (s[0] == "A") vs = -1;
  end
endmodule
