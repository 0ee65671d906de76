// Selects of every form: bit, constant part, indexed ascending and descending part selects on
// little- and big-endian vectors, selects of selects through arrays, of parameters, of
// function results through a variable, and of strings.
module ex_select_part_forms #(parameter logic [15:0] P = 16'hbeef) (input logic [3:0] i);
  logic [31:0] le;
  logic [0:31] be;
  logic [7:0] m [0:3][1:2];
  string s = "abcd";
  logic [7:0] y;
  logic b;
  initial begin
    b = le[i];
    y = le[15:8];
    y = le[i*8 +: 8];
    y = le[31 -: 8];
    y = be[0:7];
    y = be[i +: 8];
    y = be[8 -: 8];
    y = m[1][2];
    b = m[i[1:0]][1][3];
    y[3:0] = m[3][2][7:4];
    y = P[11:4];
    b = P[i];
    y = s[1];
    y = {le[3:0], be[28:31]};
  end
endmodule
