// Packed dimensions after an enumeration body, one and two of them, on a variable and in
// a typedef.
module erp_top;
  enum logic [1:0] {E0, E1, E2} [1:0][2:0] packed_e;
  typedef enum bit {OFF, ON} [3:0] switches_t;
  switches_t sw;
  initial begin
    packed_e = '0;
    packed_e[1][2] = E2;
    sw = '{ON, OFF, ON, OFF};
    sw[0] = ON;
    $display("%s %b", packed_e[1][2].name(), sw);
  end
endmodule
