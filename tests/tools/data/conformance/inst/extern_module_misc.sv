extern module ix11_ext (input logic a, output logic y);
module ix11_ext (.*);
  assign y = a;
endmodule
interface ix11_if;
  logic v;
  task automatic ping(); v = 1; endtask
  modport n (import task ping());
endinterface
module ix11_misc (input logic [7:0] a, output logic [3:0] hi, lo);
  assign {hi, lo} = a;
  string s = "abc";
  int n;
  logic [7:0] big [$];
  initial begin
    foreach (s[i]) n += s[i];
    if (a inside {[8'h10:$]}) n = 1;
    n = $bits(logic [7:0]) + $bits(int);
    case (a) inside
      [0:$]: n = 2;
    endcase
  end
endmodule
