module ty_enum_loop;
  typedef enum logic [2:0] { S_A = 3'd1, S_B = 3'd2, S_C = 3'd4 } st_e;
  typedef enum { R, G, B } c_e;
  st_e s;
  c_e c;
  string names [$];
  int n;
  initial begin
    s = s.first();
    do begin
      names.push_back(s.name());
      s = s.next();
    end while (s != s.first());
    for (c_e i = i.first(); i < i.last(); i = i.next()) n++;
    foreach (names[k]) $display("%s", names[k]);
    n = st_e'(3'd2) == S_B;
    n = c.num() + s.num();
    c = c_e'(n % 3);
  end
endmodule
