// Every built-in integral, real and string type with its default signedness shown through
// comparisons with a negative value, explicit signed/unsigned forms, and default values.
module zv_bds_top;
  byte by; shortint si; int i; longint li; integer ig; time tm;
  bit b1; logic l1; reg r1;
  bit signed [3:0] bs; logic signed [3:0] ls; reg signed [3:0] rs;
  byte unsigned bu; int unsigned iu; integer unsigned igu; time signed ts;
  shortreal sr; real rl; realtime rt; string s;
  initial begin
    by = -1; si = -1; i = -1; li = -1; ig = -1;
    bs = -1; ls = 4'sb1000; rs = rs - 1;
    bu = -1; iu = -1; igu = -1; ts = -1;
    if (by < 0 && si < 0 && i < 0 && li < 0 && ig < 0) $display("signed ok");
    if (!(bu < 0) && !(iu < 0) && !(igu < 0)) $display("unsigned ok");
    if (tm == 0 && b1 == 0 && l1 === 'x && r1 === 1'bx) $display("defaults ok");
    if (sr == 0.0 && rl == 0.0 && rt == 0.0 && s == "") $display("zero ok");
    $display("%0d %0d %0d %0d", $bits(by), $bits(si), $bits(li), $bits(tm));
    $display("%0d %0d %b", bs, ls, $isunknown(rs));
  end
endmodule
