// Every built-in integral type with an explicit signing, arrays of events and handles,
// and casts between them.
module bse_top;
  byte unsigned bu = 8'hff;
  shortint unsigned su = 16'hffff;
  int unsigned iu = 32'hffff_ffff;
  longint unsigned lu = '1;
  integer unsigned gu = 5;
  time signed ts = -1;
  bit signed [3:0] bs = -4'sd3;
  logic signed [3:0] ls = 4'sb1000;
  reg unsigned [3:0] ru = 4'd9;
  byte signed sb = -8'sd1;
  event evs [2];
  chandle handles [3];
  initial begin
    -> evs[1];
    handles[0] = null;
    $display("%0d %0d %0d %0d %0d %0d %0d %0d %0d %0d", bu, su, iu, lu, gu, ts, bs, ls, ru, sb);
    $display("%0d %0d", signed'(bu), unsigned'(sb));
  end
endmodule
