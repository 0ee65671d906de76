// Multi-dimensional packed arrays of packed structs: element, member, slice and part-select
// reads and writes, and unpacked arrays of them.
module zt_ag_struct_array_selects;
  typedef struct packed {
    logic [3:0] tag;
    logic [11:0] data;
  } ent_t;
  ent_t [3:0][1:0] grid;
  ent_t [1:0] row;
  ent_t mem [0:7];
  logic [15:0] bits;
  logic [3:0] t;
  int k = 1;
  initial begin
    grid = '0;
    row = grid[2];
    grid[1] = row;
    grid[0][1].tag = 4'h9;
    t = grid[3][0].tag;
    bits = grid[k][0];
    grid[2:1] = {row, row};
    bits = grid[0][1][15 -: 16];
    t = grid[1][1].data[k +: 4];
    mem[k] = grid[0][0];
    mem[2:3] = mem[0:1];
    t = mem[k].data[3:0] ^ grid[k][k].tag;
  end
endmodule
