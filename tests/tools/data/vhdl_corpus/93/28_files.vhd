-- Binary files of integers and records, written then read back (VHDL-93).
entity tb_binfile is
  generic (NAME : string := "data.bin");
end;
architecture sim of tb_binfile is
  type int_file is file of integer;
  type sample_t is record
    t : time;
    v : integer;
  end record;
  type sample_file is file of sample_t;
  type char_file is file of character;
begin
  process
    file f : int_file;
    file s : sample_file open write_mode is "samples.bin";
    file c : char_file;
    variable v : integer;
    variable total : integer := 0;
    variable st : file_open_status;
  begin
    file_open(f, NAME, write_mode);
    for i in 1 to 10 loop
      write(f, i * 3);
    end loop;
    file_close(f);
    file_open(st, f, NAME, read_mode);
    if st = open_ok then
      while not endfile(f) loop
        read(f, v);
        total := total + v;
      end loop;
      file_close(f);
    end if;
    assert total = 165;
    write(s, sample_t'(t => now, v => total));
    file_open(c, "chars.bin", append_mode);
    write(c, 'x');
    file_close(c);
    wait;
  end process;
end;
