// Coverage points declared with a data type or only a signing and range.
module ctp_top (input logic clk, input logic [7:0] v);
  covergroup cg @(posedge clk);
    int cp_int : coverpoint v;
    bit [3:0] cp_nib : coverpoint v[3:0];
    signed [4:0] cp_signed : coverpoint v[4:0];
    [2:0] cp_range : coverpoint v[2:0];
    unsigned cp_unsigned : coverpoint v[7];
  endgroup
  cg inst = new;
endmodule
