library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ctl_pkg.all;

entity ctl_fsm is
  generic (TIMEOUT : positive := 100);
  port (
    clk, rst_n : in  std_logic;
    cmd        : in  std_logic_vector(3 downto 0);
    done       : in  std_logic;
    busy, err  : out std_logic;
    st         : out state_t
  );
end entity;

architecture rtl of ctl_fsm is
  signal state, nxt : state_t;
  signal timer : natural range 0 to TIMEOUT;
begin
  next_state : process (all)
  begin
    nxt <= state;
    case state is
      when IDLE =>
        case? cmd is
          when "1---" => nxt <= LOAD;
          when "01--" => nxt <= IDLE;
          when "0011" => nxt <= FAULT;
          when others => null;
        end case?;
      when LOAD => nxt <= RUN;
      when RUN =>
        if (cmd ?= CMD_STOP) = '1' then
          nxt <= DRAIN;
        elsif timer = TIMEOUT then
          nxt <= FAULT;
        end if;
      when DRAIN =>
        if done then
          nxt <= IDLE;
        end if;
      when FAULT => null;
    end case;
  end process;

  regs : process (clk, rst_n)
  begin
    if not rst_n then
      state <= IDLE;
      timer <= 0;
    elsif rising_edge(clk) then
      state <= nxt;
      timer <= 0 when state /= RUN else timer + 1 when timer < TIMEOUT else timer;
    end if;
  end process;

  busy <= '1' when state = LOAD or state = RUN or state = DRAIN else '0';
  err <= '1' when state = FAULT else '0';
  st <= state;
end architecture;
