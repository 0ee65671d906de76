// Memory load and dump tasks with file names in variables, start and end addresses, a start
// address alone, descending ranges and two-dimensional memories.
module sy_mem_files;
  logic [7:0] mem [0:63];
  logic [3:0] grid [0:3][0:7];
  bit [15:0] dmem [127:0];
  string fname = "init.hex";
  initial begin
    $readmemh(fname, mem);
    $readmemh("init.hex", mem, 4);
    $readmemh("init.hex", mem, 8, 15);
    $readmemb("init.bin", dmem, 100, 10);
    $readmemb("grid.bin", grid);
    $writememh("dump.hex", mem);
    $writememh({"dump_", "part.hex"}, mem, 0, 31);
    $writememb("dump.bin", dmem, 10);
    $writememb("grid_out.bin", grid, 0, 2);
  end
endmodule
