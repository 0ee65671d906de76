-- A UART receiver with a two-process state machine (VHDL-93).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_rx is
  generic (CLK_HZ : positive := 50_000_000; BAUD : positive := 115_200);
  port (clk, rst_n : in std_logic; rx : in std_logic;
        data : out std_logic_vector(7 downto 0); valid : out std_logic; err : out std_logic);
end uart_rx;

architecture rtl of uart_rx is
  constant DIV : positive := CLK_HZ / BAUD;
  type state_t is (S_IDLE, S_START, S_DATA, S_STOP);
  signal state, state_n : state_t;
  signal cnt, cnt_n : integer range 0 to DIV - 1;
  signal bitn, bitn_n : integer range 0 to 7;
  signal sh, sh_n : std_logic_vector(7 downto 0);
  signal rx_s : std_logic_vector(2 downto 0);
begin
  sync : process (clk, rst_n)
  begin
    if rst_n = '0' then
      state <= S_IDLE;
      cnt <= 0;
      bitn <= 0;
      sh <= (others => '0');
      rx_s <= (others => '1');
    elsif rising_edge(clk) then
      state <= state_n;
      cnt <= cnt_n;
      bitn <= bitn_n;
      sh <= sh_n;
      rx_s <= rx_s(1 downto 0) & rx;
    end if;
  end process sync;

  comb : process (state, cnt, bitn, sh, rx_s)
  begin
    state_n <= state;
    cnt_n <= cnt;
    bitn_n <= bitn;
    sh_n <= sh;
    valid <= '0';
    err <= '0';
    case state is
      when S_IDLE =>
        if rx_s(2) = '0' then
          state_n <= S_START;
          cnt_n <= DIV / 2;
        end if;
      when S_START =>
        if cnt = 0 then
          cnt_n <= DIV - 1;
          bitn_n <= 0;
          state_n <= S_DATA;
        else
          cnt_n <= cnt - 1;
        end if;
      when S_DATA =>
        if cnt = 0 then
          sh_n <= rx_s(2) & sh(7 downto 1);
          cnt_n <= DIV - 1;
          if bitn = 7 then
            state_n <= S_STOP;
          else
            bitn_n <= bitn + 1;
          end if;
        else
          cnt_n <= cnt - 1;
        end if;
      when S_STOP =>
        if cnt = 0 then
          state_n <= S_IDLE;
          if rx_s(2) = '1' then valid <= '1'; else err <= '1'; end if;
        else
          cnt_n <= cnt - 1;
        end if;
    end case;
  end process comb;
  data <= sh;
end rtl;
