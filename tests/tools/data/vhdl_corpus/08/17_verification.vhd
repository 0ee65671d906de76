-- A verification library: a logger and a scoreboard as protected types over access types and a
-- linked list, string building, 'image and 'value, overloads, files opened with a status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package vlog_pkg is
  type log_level_t is (DEBUG, INFO, WARNING, ERROR, FAILURE);
  type level_counts_t is array (log_level_t) of natural;
  type line_array_t is array (natural range <>) of line;

  type logger_t is protected
    procedure set_name(name : string);
    impure function get_name return string;
    procedure set_level(l : log_level_t);
    procedure log(l : log_level_t; msg : string);
    procedure log(msg : string);
    impure function count(l : log_level_t) return natural;
    impure function errors return natural;
    procedure open_file(path : string; ok : out boolean);
    procedure close_file;
  end protected logger_t;

  type scoreboard_t is protected
    procedure push(v : std_logic_vector);
    procedure push(v : integer);
    procedure check(v : std_logic_vector);
    impure function empty return boolean;
    impure function size return natural;
    impure function mismatches return natural;
    procedure clear;
  end protected;

  procedure alert_if(cond : boolean; msg : string);
  procedure alert_if(cond : boolean; msg : string; l : log_level_t);
  function pad(s : string; w : positive; c : character := ' ') return string;
  function join(a, b : string; sep : string := ", ") return string;
  function to_str(v : std_logic_vector) return string;
  function to_str(i : integer; w : natural) return string;
  function parse_int(s : string) return integer;
  function parse_level(s : string) return log_level_t;
end package;

package body vlog_pkg is
  type logger_t is protected body
    variable name_v : line := new string'("default");
    variable level_v : log_level_t := INFO;
    variable counts : level_counts_t := (others => 0);
    file log_f : text;
    variable file_open_v : boolean := false;

    procedure set_name(name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end procedure;

    impure function get_name return string is
    begin
      return name_v.all;
    end function;

    procedure set_level(l : log_level_t) is
    begin
      level_v := l;
    end;

    procedure log(l : log_level_t; msg : string) is
      variable buf : line;
    begin
      counts(l) := counts(l) + 1;
      if l >= level_v then
        write(buf, now, right, 12);
        write(buf, string'(" ["));
        write(buf, log_level_t'image(l));
        write(buf, string'("] "));
        write(buf, name_v.all & ": " & msg);
        if file_open_v then
          writeline(log_f, buf);
        else
          writeline(output, buf);
        end if;
      end if;
    end procedure log;

    procedure log(msg : string) is
    begin
      log(INFO, msg);
    end;

    impure function count(l : log_level_t) return natural is
    begin
      return counts(l);
    end;

    impure function errors return natural is
    begin
      return counts(ERROR) + counts(FAILURE);
    end;

    procedure open_file(path : string; ok : out boolean) is
      variable st : file_open_status;
    begin
      file_open(st, log_f, path, write_mode);
      ok := st = open_ok;
      file_open_v := st = open_ok;
      case st is
        when open_ok => null;
        when status_error | name_error | mode_error =>
          report "cannot open " & path & ": " & file_open_status'image(st) severity warning;
      end case;
    end procedure;

    procedure close_file is
    begin
      if file_open_v then
        file_close(log_f);
        file_open_v := false;
      end if;
    end;
  end protected body logger_t;

  type item_t;
  type item_ptr_t is access item_t;
  type item_t is record
    data : line;
    ival : integer;
    next_p : item_ptr_t;
  end record;

  type scoreboard_t is protected body
    variable head, tail : item_ptr_t := null;
    variable n : natural := 0;
    variable bad : natural := 0;

    procedure push(v : std_logic_vector) is
      variable it : item_ptr_t;
    begin
      it := new item_t'(data => new string'(to_str(v)), ival => 0, next_p => null);
      if tail = null then
        head := it;
      else
        tail.next_p := it;
      end if;
      tail := it;
      n := n + 1;
    end procedure;

    procedure push(v : integer) is
    begin
      push(std_logic_vector(to_signed(v, 32)));
      tail.ival := v;
    end;

    procedure check(v : std_logic_vector) is
      variable it : item_ptr_t;
    begin
      if head = null then
        bad := bad + 1;
        report "check on empty scoreboard" severity error;
        return;
      end if;
      it := head;
      head := it.next_p;
      if head = null then tail := null; end if;
      if it.data.all /= to_str(v) then
        bad := bad + 1;
        report "mismatch: expected " & it.data.all & " got " & to_str(v) severity error;
      end if;
      deallocate(it.data);
      deallocate(it);
      n := n - 1;
    end procedure;

    impure function empty return boolean is
    begin
      return head = null;
    end;
    impure function size return natural is begin return n; end;
    impure function mismatches return natural is begin return bad; end;

    procedure clear is
      variable it : item_ptr_t;
    begin
      while head /= null loop
        it := head;
        head := head.next_p;
        deallocate(it.data);
        deallocate(it);
      end loop;
      tail := null;
      n := 0;
    end procedure;
  end protected body;

  procedure alert_if(cond : boolean; msg : string) is
  begin
    alert_if(cond, msg, ERROR);
  end;

  procedure alert_if(cond : boolean; msg : string; l : log_level_t) is
  begin
    if cond then
      report "ALERT " & log_level_t'image(l) & ": " & msg
        severity severity_level'val(minimum(log_level_t'pos(l) - 1, 3) * 0 + 1);
    end if;
  end;

  function pad(s : string; w : positive; c : character := ' ') return string is
    variable r : string(1 to w) := (others => c);
  begin
    if s'length >= w then
      return s;
    end if;
    r(w - s'length + 1 to w) := s;
    return r;
  end function;

  function join(a, b : string; sep : string := ", ") return string is
  begin
    if a = "" then return b; end if;
    return a & sep & b;
  end;

  function to_str(v : std_logic_vector) return string is
    variable r : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      r(k) := std_logic'image(v(i))(2);
      k := k + 1;
    end loop;
    return r;
  end function;

  function to_str(i : integer; w : natural) return string is
  begin
    return pad(integer'image(i), maximum(w, 1), '0');
  end;

  function parse_int(s : string) return integer is
  begin
    return integer'value(s);
  end;

  function parse_level(s : string) return log_level_t is
  begin
    return log_level_t'value(s);
  end;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use std.env.all;
use work.vlog_pkg.all;

entity tb_sb2 is
end entity;

architecture sim of tb_sb2 is
  shared variable logger : logger_t;
  shared variable sb : scoreboard_t;
  signal clk : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  stim : process
    variable l : line;
    variable ok : boolean;
    variable v : integer;
    variable good : boolean;
    file cfg : text;
    variable st : file_open_status;
    variable word : string(1 to 8);
    variable lines : line_array_t(0 to 3);
  begin
    logger.set_name("stim");
    logger.open_file("tb.log", ok);
    file_open(st, cfg, "cfg.txt", read_mode);
    if st = open_ok then
      while not endfile(cfg) loop
        readline(cfg, l);
        next when l'length = 0;
        read(l, v, good);
        if good then sb.push(v); end if;
        deallocate(l);
      end loop;
      file_close(cfg);
    end if;
    for i in 0 to 9 loop
      data <= std_logic_vector(to_unsigned(i * 3, data'length));
      sb.push(std_logic_vector(to_unsigned(i * 3, 8)));
      wait until rising_edge(clk);
      logger.log(DEBUG, "sent " & to_str(i, 3) & " = " & to_hstring(data) & " " & to_string(now));
    end loop;
    lines(0) := new string'("a");
    write(lines(1), string'("b"));
    swrite(lines(1), "cd");
    word := pad("x", 8);
    logger.log(join(lines(0).all, lines(1).all) & word);
    alert_if(sb.size /= 10, "size " & integer'image(sb.size));
    alert_if(false, "never", WARNING);
    logger.log(INFO, "level " & log_level_t'image(parse_level("ERROR")) & integer'image(parse_int(" 42")));
    done <= true;
    wait for 20 ns;
    logger.close_file;
    if logger.errors = 0 and sb.mismatches = 0 then
      stop;
    else
      finish(1);
    end if;
    wait;
  end process;

  chk : process (clk)
  begin
    if rising_edge(clk) and not sb.empty then
      sb.check(data);
    end if;
  end process;
end architecture;
