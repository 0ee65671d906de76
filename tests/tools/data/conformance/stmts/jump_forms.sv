// break and continue in every loop kind, return from a task, and disable of a named block and a task.
module st_jump_forms;
  int n;
  task automatic t(int v);
    if (v == 0) return;
    n += v;
  endtask
  initial begin : outer
    for (int i = 0; i < 5; i++) begin
      if (i == 1) continue;
      if (i == 3) break;
    end
    while (1) begin n++; if (n > 3) break; end
    do begin n--; if (n[0]) continue; end while (n > 0);
    repeat (2) begin t(n); continue; end
    foreach (n[b]) if (b > 4) break;
    begin : inner
      if (n == 0) disable inner;
      disable outer;
    end
  end
endmodule
