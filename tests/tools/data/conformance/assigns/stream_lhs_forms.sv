// Streaming concatenations on the left side of assignments: bit, byte and type slice sizes,
// both directions, with an array of bytes, a queue and a dynamic array being filled, and in
// continuous assignments.
module as_stream_lhs (input logic [31:0] word, output logic [31:0] swapped);
  byte bytes [4];
  bit [3:0] nibs [8];
  byte q [$];
  int da [];
  logic [7:0] a, b, c, d;
  assign {<<8{swapped}} = word;
  initial begin
    {<<8{bytes}} = word;
    {>>{bytes}} = word;
    {<<4{nibs}} = word;
    {<<byte{a, b, c, d}} = word;
    {>>{a, b, c, d}} = word;
    {<<{a}} = 8'b1000_0001;
    q = {<<8{word}};
    {>>8{q}} = word;
    da = new [1];
    {>>32{da}} = word;
    {<<shortint{a, b}} = word[15:0];
  end
endmodule
