// Bit, part and indexed part selects going up and down, on arrays, with variable bases and on parameters.
module ex_select_forms;
  localparam logic [15:0] P = 16'hbeef;
  logic [31:0] w;
  logic [0:31] r;
  logic [7:0] mem [0:3];
  int i = 2;
  logic b;
  logic [3:0] n;
  initial begin
    b = w[i];
    n = w[7:4];
    n = w[i*4 +: 4];
    n = w[31 -: 4];
    n = r[i +: 4];
    n = r[8 -: 4];
    n = mem[i][3:0];
    b = mem[1][i];
    n = P[15:12];
    n = P[i +: 4];
    w[i +: 8] = 8'hff;
  end
endmodule
