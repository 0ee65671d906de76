// Delays of every value form on nets, statements and intra-assignment controls: numbers,
// reals, parameters bare and parenthesised, min:typ:max triples, time literals, negative
// and computed values.
module zv_dvf_top;
  parameter P = 2;
  logic x, a, b;
  wire #(P) w1 = a;
  wire #P w2 = a;
  wire #(1:2:3) w3 = a;
  wire #(1.5, 2) w4 = a;
  wire #0 w5 = a;
  initial begin
    #1 x = 1;
    #1.5 x = 0;
    #(1:2:3) x = 1;
    #1ns x = 0;
    #P x = 1;
    #(P) x = 0;
    #(P + 1) x = 1;
    x = #1.25 a;
    x <= #(1:2:3) b;
    x = #P a;
    #0;
    #(-1) x = 0;
    #(P * 1.5) x = 1;
  end
endmodule
