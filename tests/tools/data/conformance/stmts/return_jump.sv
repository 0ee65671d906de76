module st_return;
  function automatic int first_pos(int v []);
    foreach (v[i]) if (v[i] > 0) return i;
    return -1;
  endfunction
  task automatic early(input int n);
    if (n < 0) return;
    repeat (n) #1;
  endtask
  function void nothing();
    return;
  endfunction
  initial begin
    int r;
    r = first_pos('{-1, 2});
    early(2);
    nothing();
  end
endmodule
