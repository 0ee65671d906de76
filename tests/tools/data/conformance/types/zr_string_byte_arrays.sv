// Strings and byte arrays: a string from a literal, from a packed vector by a cast, to a
// byte array through a loop and by streaming, a byte queue to a string by a cast of each
// element, string methods giving ints and bytes, and string parameters compared.
module zr_sb_top #(parameter string TAG = "dut");
  string s = "hello";
  string t;
  byte b [];
  byte bq [$];
  bit [8*5-1:0] packed_s;
  int n;
  initial begin
    packed_s = "world";
    t = string'(packed_s);
    t = {s, " ", t, TAG};
    b = new[s.len()];
    foreach (b[i]) b[i] = s[i];
    bq = {>>{s}};
    s = "";
    foreach (bq[i]) s = {s, string'(bq[i])};
    n = t.len() + t.compare(s) + int'(s.getc(0));
    t = s.substr(1, 2);
    t = $sformatf("%s-%0d", TAG, n);
    if (TAG == "dut" && s != t) n = s.atoi();
    packed_s = 40'(s);
    $display("%s %0d %p", t, n, b);
  end
endmodule
