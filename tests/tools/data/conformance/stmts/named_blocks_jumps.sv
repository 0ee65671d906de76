module st_named_jumps;
  int n;
  task automatic t(int v);
    if (v < 0) return;
    n = v;
  endtask
  function automatic int find(int v);
    for (int i = 0; i < 10; i++) begin
      if (i == v) return i;
      if (i > 8) break;
    end
    return -1;
  endfunction
  initial begin : outer
    begin : inner
      n = 1;
      if (n) disable inner;
      n = 2;
    end : inner
    fork : par
      #1 n = 3;
      #2 disable par;
    join : par
    n = find(3);
    t(-1);
    repeat (2) begin : rep
      n++;
      if (n > 10) disable outer;
    end
  end : outer
endmodule
