// Names used before their declarations where the language allows it: functions called in
// continuous assignments and always_comb above them, a task called from an initial block
// above it, and sequences and properties named before they are declared.
module q4_fwd_top (input logic [3:0] a, output logic [3:0] y, z);
  assign y = inv(a);
  initial t(3);
  always_comb z = plus_one(a);
  function automatic logic [3:0] inv(logic [3:0] v); return ~v; endfunction
  task automatic t(int n); repeat (n) #1; endtask
  function automatic logic [3:0] plus_one(logic [3:0] v); return v + 1; endfunction
  sequence s1; @(posedge a[0]) s2; endsequence
  sequence s2; a[1]; endsequence
  a1: assert property (p1);
  property p1; @(posedge a[0]) s1; endproperty
endmodule
