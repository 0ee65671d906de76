// PLA modelling tasks: synchronous and asynchronous, array and plane forms, of each logic
// kind, with memory and input/output vectors.
module sy_pla_forms (input [3:0] a, output reg [1:0] y);
  reg [3:0] mem [0:1];
  reg [1:0] o1, o2;
  initial begin
    mem[0] = 4'b1100;
    mem[1] = 4'b0011;
  end
  always @(a) begin
    $async$and$array(mem, a, o1);
    $async$nand$plane(mem, {a[3], a[2], a[1], a[0]}, o2);
    $sync$or$array(mem, a, o1);
    $sync$nor$plane(mem, a, o2);
    $async$or$plane(mem, a, y);
    $sync$and$plane(mem, a, o1);
    $async$nor$array(mem, a, o2);
    $sync$nand$array(mem, a, y);
  end
endmodule
