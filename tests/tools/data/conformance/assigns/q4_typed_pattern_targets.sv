// Assignment-pattern targets with a type in front, for nets and variables: a struct type,
// an array type and a type parameter, in continuous, blocking and non-blocking assignments,
// nested patterns of targets, and streaming targets with a slice and a with range.
module q4_tpt_top #(parameter type P = logic [1:0]);
  typedef struct packed { logic [3:0] hi, lo; } pair_t;
  typedef logic [1:0] duo_t [2];
  wire [3:0] n1, n2;
  logic [3:0] v1, v2, v3, v4, v5;
  logic [1:0] e0, e1;
  logic clk;
  pair_t p;
  duo_t d;
  logic [7:0] bytes [4];
  logic [31:0] word;
  assign pair_t'{n1, n2} = p;
  always_comb duo_t'{e0, e1} = d;
  always_ff @(posedge clk) pair_t'{v1, v2} <= p;
  initial begin
    P'{v3[1], v3[0]} = 2'b10;
    {>>{v4, v5}} = 8'hA5;
    {<<4{v3}} = 4'h9;
    {>>byte{bytes with [1:2]}} = 16'hBEEF;
    {<<8{word}} = {bytes[0], bytes[1], bytes[2], bytes[3]};
  end
endmodule
