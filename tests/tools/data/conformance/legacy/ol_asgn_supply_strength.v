// mode: v95
module ol_asgn_supply;
  reg a;
  wire w1, w2, w3;
  assign (supply0, supply1) w1 = a;
  assign (strong0, strong1) w1 = ~a;
  assign (supply1, weak0) w2 = a;
  assign (weak0, weak1) w3 = a;
  assign (pull0, pull1) w3 = ~a;
  initial begin
    a = 1;
    #1;
    if (w1 !== 1) $display("FAILED supply beats strong");
    if (w2 !== 1) $display("FAILED supply one");
    if (w3 !== 0) $display("FAILED pull beats weak");
    $display("PASSED");
  end
endmodule
